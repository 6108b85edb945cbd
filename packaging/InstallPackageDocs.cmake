# Run by CPack once it has staged the package's files, before it packs them: adds the copyright file
# and the changelog, compressed the way Debian wants it (gzip -9n: no name, no time stamp).
if(NOT CPACK_TEMPORARY_DIRECTORY OR NOT CPACK_PACKAGING_INSTALL_PREFIX)
  message(FATAL_ERROR "InstallPackageDocs.cmake runs from CPack only (CPACK_PRE_BUILD_SCRIPTS)")
endif()
set(_doc_dir ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${_doc_dir})
file(COPY_FILE ${CPACK_PLOCHAR_DOC_SOURCE_DIR}/copyright ${_doc_dir}/copyright)
find_program(_gzip gzip REQUIRED)
execute_process(COMMAND ${_gzip} -9nc ${CPACK_PLOCHAR_DOC_SOURCE_DIR}/changelog
                OUTPUT_FILE ${_doc_dir}/changelog.gz
                COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${_doc_dir}/copyright ${_doc_dir}/changelog.gz
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(CHMOD ${_doc_dir} ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
