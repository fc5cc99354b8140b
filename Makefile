# The two commands a newcomer types: `make run` and `make test`.
.PHONY: all deps configure build test run

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default

test: build
	ctest --preset default

run: build
	@echo "Built in build/: the core library, its tests and tools/tesslar-cop."
