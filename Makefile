# The two commands a newcomer types: `make run` and `make test`.
.PHONY: all configure build test run demo format screenshot

all: build

configure:
	@scripts/install-deps.sh run
	cmake --preset default

build: configure
	cmake --build --preset default

# The tests point XDG_DATA_HOME at folders of their own; this one catches any that does not.
test: export XDG_DATA_HOME = $(CURDIR)/build/test-data
test:
	@scripts/install-deps.sh test
	cmake --preset default
	cmake --build --preset default
	ctest --preset default

# Lays every C++ source out by .clang-format; `make test` fails where one is not.
format:
	@scripts/format.sh

# The editor on a demo game folder written by our own tool, with a settings file of its own,
# so the user's tesslar.ini is never touched. Only the editor and the demo writer are built, and
# the folder and its settings are written only when missing: what the user did there stays.
# `make demo` writes both afresh.
DEMO_GAME := $(CURDIR)/build/demo-game
RUN_CONFIG := $(CURDIR)/build/run-config
# The copies of replaced cop files go below the build tree too, never into the user's data folder.
RUN_DATA := $(CURDIR)/build/run-data

# The paths reach the shell through the environment, so no character in them needs quoting there.
run demo: export TESSLAR_DEMO_GAME = $(DEMO_GAME)
run demo: export TESSLAR_RUN_CONFIG = $(RUN_CONFIG)
run demo: export TESSLAR_RUN_DATA = $(RUN_DATA)
run:
	@scripts/install-deps.sh run
	cmake --preset default
	cmake --build --preset default --target tesslar tesslar-demo
	@[ -d "$$TESSLAR_DEMO_GAME" ] || build/tools/tesslar-demo "$$TESSLAR_DEMO_GAME"
	@[ -f "$$TESSLAR_RUN_CONFIG/tesslar.ini" ] || scripts/write-settings.sh "$$TESSLAR_RUN_CONFIG" "$$TESSLAR_DEMO_GAME"
	XDG_CONFIG_HOME="$$TESSLAR_RUN_CONFIG" XDG_DATA_HOME="$$TESSLAR_RUN_DATA" build/ui/tesslar

demo:
	@scripts/install-deps.sh run
	cmake --preset default
	cmake --build --preset default --target tesslar-demo
	rm -rf "$$TESSLAR_DEMO_GAME" "$$TESSLAR_RUN_CONFIG" "$$TESSLAR_RUN_DATA"
	build/tools/tesslar-demo "$$TESSLAR_DEMO_GAME"
	scripts/write-settings.sh "$$TESSLAR_RUN_CONFIG" "$$TESSLAR_DEMO_GAME"

# The README's picture of the main window (docs/main-window.png), taken under Xvfb.
screenshot:
	@scripts/install-deps.sh screenshot
	cmake --preset default
	cmake --build --preset default --target tesslar tesslar-demo
	scripts/screenshot.sh

# Proof under bad input and load; each builds in its own folder (build-fuzz, build-sanitize, build-bench).
.PHONY: fuzz sanitize bench
FUZZ_SECONDS ?= 60

fuzz:
	@scripts/install-deps.sh fuzz
	@fuzz/run.sh $(FUZZ_SECONDS)

sanitize:
	@scripts/install-deps.sh test
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

bench:
	@scripts/install-deps.sh bench
	@bench/run.sh

# What someone else's plain Release build compiles (-O3), with our warnings as errors, so that no
# warning of the optimiser comes back unseen: core, logic, the tools and their tests, in
# build-release. The tests already run in `make test`.
.PHONY: release
release:
	@scripts/install-deps.sh test
	cmake --preset release
	cmake --build --preset release

# Everything below the window built for Windows with MinGW-w64 (build-windows, the windows preset)
# and its tests run under Wine twice: as they come, and with TEMP in a Cyrillic folder with spaces.
.PHONY: windows-test
windows-test:
	@scripts/install-deps.sh windows
	cmake --preset windows
	cmake --build --preset windows
	scripts/windows-test.sh

# Qt for Windows, built from Debian's source of the installed Qt into ~/.cache/tesslar (or
# $TESSLAR_QT_WINDOWS) once per machine; about an hour on two cores, and nothing once it is there.
.PHONY: windows-qt
windows-qt:
	scripts/windows-qt.sh

# The editor for Windows: build-windows-editor/Tesslar-<version>-windows-x64.zip, the programs with
# Qt's DLLs, plugins and Russian texts, built against the Qt that `make windows-qt` made. Then the
# window tests built for Windows and the unzipped programs, run under Wine.
.PHONY: windows-package windows-editor-test
windows-package:
	scripts/windows-package.sh

windows-editor-test: windows-package
	scripts/windows-editor-test.sh

# A Debian package, made by CPack in its own folder and checked before use:
# apt-get install ./build-pkg/tesslar_*.deb
# Built with the optimisation the tests run under and all of Debian's hardening flags;
# CPack strips the debug information.
.PHONY: package
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	@scripts/install-deps.sh package
	cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSLAR_BUILD_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build build-pkg -j2
	rm -f build-pkg/tesslar_*.deb
	cd build-pkg && cpack
	packaging/check-deb.sh build-pkg
