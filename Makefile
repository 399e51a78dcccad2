# The two commands of the README and what they need.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test package deps configure build clean

run: build
	./$(BUILD)/bin/tamblor

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A Debian package of the program in $(BUILD) (tamblor_<version>_<arch>.deb).
# dpkg-shlibdeps (dpkg-dev) and file work out the Qt libraries it depends on.
package: build
	scripts/install-deps dpkg-dev file
	cd $(BUILD) && cpack -G DEB

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD)
