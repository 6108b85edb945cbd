# The two everyday commands: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test install uninstall clean
PREFIX ?= /usr/local

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no graphical display here (DISPLAY is not set); on a machine without one, try: xvfb-run -a ./$(BUILD_DIR)/src/app/plochar"; \
	  exit 1; \
	fi
	./$(BUILD_DIR)/src/app/plochar

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# `make install DESTDIR=/tmp/stage PREFIX=/usr` stages a package; without DESTDIR it installs for real.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# Removes exactly what the last `make install` put in place (CMake's install manifest).
uninstall:
	@test -f $(BUILD_DIR)/install_manifest.txt || { echo "nothing installed from $(BUILD_DIR)"; exit 1; }
	@while IFS= read -r file; do rm -fv "$$file"; done < $(BUILD_DIR)/install_manifest.txt

clean:
	rm -rf $(BUILD_DIR)
