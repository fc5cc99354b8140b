#!/usr/bin/env bash
# Builds the editor, tesslar-cop and tesslar-demo for Windows x86-64 against the Qt that
# scripts/windows-qt.sh made, with their window tests, and packs the programs with everything they
# need into build-windows-editor/Tesslar-<version>-windows-x64.zip.
# Usage: scripts/windows-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows windows-package
qt=$(scripts/windows-qt.sh --prefix)
if [ ! -f "$qt/tesslar-qt.stamp" ]; then
  echo "No Qt for Windows in $qt: make it first with \`make windows-qt\` (about an hour)." >&2
  exit 1
fi

build=build-windows-editor
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DTESSLAR_QT_WINDOWS="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DTESSLAR_WARNINGS_AS_ERRORS=ON -DTESSLAR_PNG_PICTURES=ON -DTESSLAR_GTEST_SOURCE=/usr/src/googletest
cmake --build "$build" -j2

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Tesslar-$version-windows-x64
stage=$build/package/$name
rm -rf "$build/package"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"

cp "$build/ui/tesslar.exe" "$build/tools/tesslar-cop.exe" "$build/tools/tesslar-demo.exe" "$stage/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp /usr/share/qt6/translations/qtbase_ru.qm "$stage/translations/"
cp -r "$qt/licences" "$stage/"
cp LICENSE "$stage/licences/LICENSE-Tesslar.txt"
# Qt looks for its plugins and translations from the folder the program is in, not from the
# folder it was built for.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$stage/qt.conf"
sed "s/@VERSION@/$version/; s/\$/\r/" packaging/windows/README.txt >"$stage/README.txt"

# The MinGW runtime DLLs that anything in the folder imports, found where MinGW-w64 keeps them.
imports() { find "$stage" -iname '*.exe' -o -iname '*.dll' | xargs x86_64-w64-mingw32-objdump -p | sed -n 's/^\s*DLL Name: //p' | sort -uf; }
runtime_dirs=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")" /usr/x86_64-w64-mingw32/lib)
for pass in 1 2; do  # a runtime DLL may import another
  for dll in $(imports); do
    [ -e "$stage/$dll" ] && continue
    for dir in "${runtime_dirs[@]}"; do
      if [ -f "$dir/$dll" ]; then cp "$dir/$dll" "$stage/" && break; fi
    done
  done
done

# The DLLs as Debian ships MinGW's runtime carry their debugging information: a third of the zip.
find "$stage" -iname '*.exe' -o -iname '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# Nothing Linux-only and nothing missing: each import is a DLL of the folder or one Windows has.
windows_dlls='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|uxtheme|dwmapi|imm32|winmm|version|ws2_32|shlwapi|setupapi|netapi32|userenv|wtsapi32|authz|mpr|d3d9|d3d11|d3d12|dxgi|dcomp|shcore|msvcrt|ntdll|crypt32|bcrypt|rpcrt4|comctl32|usp10|api-ms-win-.*)\.dll$'
bad=0
for dll in $(imports); do
  if [ ! -e "$stage/$dll" ] && ! grep -qiE "$windows_dlls" <<<"$dll"; then
    echo "Imported but neither in the package nor a Windows DLL: $dll" >&2
    bad=1
  fi
done
[ $bad = 0 ] || exit 1

zip=$build/$name.zip
rm -f "$zip"
(cd "$build/package" && cmake -E tar cf "../$name.zip" --format=zip "$name")
echo "$zip: $(du -k "$zip" | cut -f1) KiB packed, $(du -sk "$stage" | cut -f1) KiB unpacked; its DLLs:"
(cd "$stage" && find . -iname '*.dll' | sed 's|^\./||' | sort -f | sed 's/^/  /')
