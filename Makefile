# The two everyday commands: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build programs run test install uninstall clean bench fuzz test-sanitize test-tsan \
  package package-test translations format check-format check-includes
PREFIX ?= /usr/local

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOCHAR_WERROR=ON > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the two programs, not the tests: what `make run` needs.
programs: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target plochar plochar-cli

run: programs
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no graphical display here (DISPLAY is not set); on a machine without one, try: xvfb-run -a ./$(BUILD_DIR)/src/gui/plochar"; \
	  exit 1; \
	fi
	./$(BUILD_DIR)/src/gui/plochar

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# `make install DESTDIR=/tmp/stage PREFIX=/usr` stages a package; without DESTDIR it installs for real.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# Removes exactly what the last `make install` put in place (CMake's install manifest); give the
# same DESTDIR as the install.
uninstall:
	@test -f $(BUILD_DIR)/install_manifest.txt || { echo "nothing installed from $(BUILD_DIR)"; exit 1; }
	@while IFS= read -r file || [ -n "$$file" ]; do rm -fv "$(DESTDIR)$$file"; done < $(BUILD_DIR)/install_manifest.txt

clean:
	rm -rf $(BUILD_DIR)

# Brings every translations/plochar_LANG.ts up to date with the texts in the code: new texts come in
# unfinished (the test gui_translations_complete names them until they are translated), texts gone
# from the code go. No line numbers are kept, so a change elsewhere in a file leaves the .ts alone.
# The core's texts that the windows translate are read from its catalogue, src/platform/CoreTexts.h.
LUPDATE ?= $(firstword $(wildcard /usr/lib/qt6/bin/lupdate /usr/lib/qt6/libexec/lupdate) lupdate)
translations:
	@for ts in translations/plochar_*.ts; do \
	  $(LUPDATE) -I src -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=PLOCHAR_CORE_TEXT \
	    src/gui src/platform/CoreTexts.h -ts $$ts || exit 1; \
	done

# The sources' layout is clang-format's (.clang-format): `make format` applies it, `make check-format`
# (run by CI) fails on any file that differs from it.
FORMATTED = git ls-files -- '*.cpp' '*.h'
format: deps
	@$(FORMATTED) | xargs clang-format -i
check-format: deps
	@$(FORMATTED) | xargs clang-format --dry-run --Werror

# Fails when units under src/ (a header and its .cpp) include each other in a loop; a header that two
# units both need is a small one of its own.
check-includes: deps
	@python3 scripts/check-include-cycles.py

# Speed and robustness: benchmarks, fuzzing and the sanitizer run, each in its own build directory.
BENCH_DIR ?= build-bench
FUZZ_DIR ?= build-fuzz
ASAN_DIR ?= build-asan
TSAN_DIR ?= build-tsan
FUZZ_SECONDS ?= 60
FUZZERS ?= vertex_file line_readers geometry canvas convexity

# Release (-O2) benchmarks on the inputs of scripts/make-bench-inputs.py; BENCH_ARGS passes flags
# such as --benchmark_filter=Files.
bench: deps
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
	  -DPLOCHAR_BUILD_BENCHMARKS=ON -DBUILD_TESTING=OFF > /dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target plochar_core_bench plochar_enclosed_area_bench plochar_gui_bench plochar-cli
	@python3 scripts/make-bench-inputs.py $(BENCH_DIR)/inputs
	$(BENCH_DIR)/bench/plochar_core_bench $(BENCH_DIR)/inputs $(BENCH_ARGS)
	$(BENCH_DIR)/bench/plochar_enclosed_area_bench $(BENCH_ARGS)
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/plochar_gui_bench $(BENCH_DIR)/inputs $(BENCH_ARGS)

# libFuzzer with clang, address and undefined-behaviour sanitizers: FUZZ_SECONDS for each target.
fuzz:
	@bash fuzz/install-deps.sh
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
	  -DPLOCHAR_BUILD_FUZZERS=ON -DPLOCHAR_BUILD_GUI=OFF -DBUILD_TESTING=OFF > /dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZERS))
	@bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZERS)

# Every test, the window tests included, built with gcc's address and undefined-behaviour sanitizers.
test-sanitize: deps
	@cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DPLOCHAR_WERROR=ON \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" > /dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:fast_unwind_on_malloc=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The code that runs on two threads, built with gcc's thread sanitizer: the convexity test's two
# threads (core tests) and every window test, whose commands run their work beside the windows
# (BackgroundWork). Qt is not built with the sanitizer, so its own locks are invisible to it: the
# suppressions name Qt's frames alone, never our code.
TSAN_TESTS ?= ^gui_|^IsConvex|^EveryDiagonalCrossed
TSAN_TARGETS ?= plochar_core_tests plochar_gui_tests
test-tsan: deps
	@cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOCHAR_WERROR=ON \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=thread -fno-omit-frame-pointer" > /dev/null
	@cmake --build $(TSAN_DIR) -j $(JOBS) --target $(TSAN_TARGETS)
	cd $(TSAN_DIR) && QT_QPA_PLATFORM=offscreen \
	  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$(CURDIR)/scripts/tsan-suppressions.txt \
	  ctest --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)'

# The Debian package (CPack, packaging/): a Release build without -Werror in its own directory, with
# Debian's hardening flags, dependencies from dpkg-shlibdeps. `make package-test` then runs lintian
# and installs and removes the package (dpkg -i / dpkg -r, as root or through sudo).
PACKAGE_DIR ?= build-package

package: deps
	@bash packaging/install-deps.sh
	@DEB_BUILD_MAINT_OPTIONS=hardening=+all; export DEB_BUILD_MAINT_OPTIONS; \
	  cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DPLOCHAR_WERROR=OFF -DBUILD_TESTING=OFF \
	  "-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)" > /dev/null
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)
	@rm -f $(PACKAGE_DIR)/*.deb
	@cd $(PACKAGE_DIR) && cpack -G DEB
	@ls $(PACKAGE_DIR)/*.deb

package-test: package
	bash scripts/test-package.sh $(PACKAGE_DIR)/*.deb
