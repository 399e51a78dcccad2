# The two commands of the README and what they need.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test test-sanitize fuzz package deps configure build clean bench

# Only the program and what it needs; the test programs wait for make test.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target tamblor
	./$(BUILD)/bin/tamblor

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# in its own folder; any finding fails the test that made it. ctest runs under
# the sanitizer options, so every test and every program a test starts
# (tamblor-calc, tamblor-nbp-fetch) inherits them; the suppression file lists
# leaks lying wholly inside Qt's and OpenSSL's libraries only.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-qt.supp:print_suppressions=0 \
	QT_QPA_PLATFORM=offscreen

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DTAMBLOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Builds the libFuzzer targets with clang in their own folder and runs each for
# FUZZ_SECONDS on top of its seed corpus in fuzz/corpus/<target>/. New inputs
# collect in $(FUZZ_BUILD)/corpus/<target>/, crashes in $(FUZZ_BUILD)/artifacts/;
# a crash stops the run. Copy a fixed crash into fuzz/corpus/<target>/ so that
# make test replays it.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= rate_table_file list_file ini_file table_date cell_number template nbp_current nbp_archive

fuzz: deps
	scripts/install-deps clang libclang-rt-14-dev
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DTAMBLOR_FUZZ=ON -DTAMBLOR_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target tamblor_fuzzers
	mkdir -p $(FUZZ_BUILD)/artifacts
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t && \
	  $(FUZZ_BUILD)/bin/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t- $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

# A Debian package (tamblor_<version>_<arch>.deb) of the programs built in a
# folder of its own without the tests. dpkg-shlibdeps (dpkg-dev) and file work
# out the Qt libraries it depends on.
PACKAGE_BUILD ?= build-package
package: deps
	scripts/install-deps dpkg-dev file
	cmake -S . -B $(PACKAGE_BUILD) -DTAMBLOR_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && cpack -G DEB

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Benchmarks and timings of a Release build (in $(BENCH_BUILD)); see docs/performance.md.
BENCH_BUILD ?= build-bench
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTAMBLOR_BENCH=ON -DTAMBLOR_BUILD_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target tamblor-core-bench tamblor-bench-inputs tamblor-calc \
	  tamblor tamblor-window-bench tamblor-bare-window tamblor-plain-controls-window tamblor-report-bench tamblor_data
	$(BENCH_BUILD)/bin/tamblor-core-bench --benchmark_counters_tabular=true
	scripts/bench-cli $(BENCH_BUILD)/bin
	scripts/bench-window $(BENCH_BUILD)/bin
	scripts/bench-report $(BENCH_BUILD)/bin

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD)
