# The Debian package: the programs, the launcher, the icons and the AppStream data that `make install`
# puts in place, plus the copyright file and changelog that a Debian package carries. `make package`
# configures a Release build in build-package/ and runs `cpack -G DEB` there.

# Maintainer and homepage: the same author, address and web page as the About box.
set(_plochar_about_file ${PROJECT_SOURCE_DIR}/src/gui/dialogs/AboutInfo.h)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_plochar_about_file})
file(STRINGS ${_plochar_about_file} _plochar_about_lines ENCODING UTF-8 REGEX "^inline constexpr const char\\* ")
foreach(_plochar_about_line IN LISTS _plochar_about_lines)
  # The author's name is marked for translation: QT_TRANSLATE_NOOP("AboutInfo", "...").
  if(_plochar_about_line MATCHES "const char\\* ([A-Za-z]+) = (QT_TRANSLATE_NOOP\\(\"AboutInfo\", )?\"([^\"]*)\"\\)?;")
    set(_plochar_about_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
  endif()
endforeach()
foreach(_plochar_field Author Mail Web)
  if(NOT _plochar_about_${_plochar_field})
    message(FATAL_ERROR "packaging: AboutInfo::${_plochar_field} not found in ${_plochar_about_file}")
  endif()
endforeach()

# The changelog's newest entry names the version being packaged.
set(_plochar_changelog ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_plochar_changelog})
file(STRINGS ${_plochar_changelog} _plochar_changelog_head LIMIT_COUNT 1)
if(NOT _plochar_changelog_head MATCHES "^plochar \\(${PROJECT_VERSION}\\) ")
  message(WARNING "packaging: the newest entry of ${_plochar_changelog} is not version ${PROJECT_VERSION}: "
                  "add one before building the package")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plochar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${_plochar_about_Author}")
set(CPACK_PACKAGE_CONTACT "${_plochar_about_Author} <${_plochar_about_Mail}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${_plochar_about_Web}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "area and perimeter of a polygon given by its vertices")
set(CPACK_PACKAGE_DESCRIPTION [[
Plochar is a small desktop tool, in Czech, for one polygon in the plane.
The corners are typed as whole-number X and Y coordinates and collect in a
list that can be edited, saved to a text file and loaded back. Plochar
reports the polygon's area and perimeter and draws it in a preview window,
with the centre axes and a fan of triangles on request.

plochar-cli answers the same questions for a vertex file without a window.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${_plochar_about_Author} <${_plochar_about_Mail}>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${_plochar_about_Web}")
# Depends: computed from the binaries by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs and buttons in Czech; the program runs without them, in English there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# copyright and changelog.gz go into the package only, not into `make install`: added to the staged
# files before CPack packs them.
set(CPACK_PLOCHAR_DOC_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/InstallPackageDocs.cmake)

include(CPack)
