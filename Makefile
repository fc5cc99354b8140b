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

# Proof under bad input and load; each builds in its own folder (build-fuzz, build-sanitize, build-bench).
.PHONY: fuzz sanitize bench
FUZZ_SECONDS ?= 60

fuzz: deps
	@fuzz/run.sh $(FUZZ_SECONDS)

sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: deps
	@bench/run.sh
