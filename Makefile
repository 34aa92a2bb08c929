# Thin front end over CMake. `make run` builds the program and runs its main job;
# `make test` builds with the sanitizers and runs every test.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: deps run build test bench clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DOX_BUILD_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	@echo "Built the libraries in $(RELEASE_DIR)."
	@echo "The application program does not exist yet: it arrives with the application core."

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DOX_SANITIZE=ON -DOX_BUILD_BENCH=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && xvfb-run -a ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DOX_BUILD_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	for b in $(RELEASE_DIR)/bench/*_bench; do $$b; done

clean:
	rm -rf build
