#!/usr/bin/env bash
# Makes the Debian package of a build tree, unpacks it into a temporary root as dpkg would
# install it, and starts the programs from there without a display.
#   debianpackage.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack could not make the package"
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in $work/out: ${debs[*]}"
deb=${debs[0]}

depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6widgets6 libsqlite3 libfreeimage qt6-qpa-plugins; do
  grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
for file in \
  usr/bin/kib usr/bin/tesr usr/bin/tesrconv \
  usr/lib/tesselvane/kib usr/lib/tesselvane/tesr usr/lib/tesselvane/tesrconv usr/lib/tesselvane/Tesr.pre \
  usr/lib/tesselvane/defico.dat usr/lib/tesselvane/tips.txt usr/lib/tesselvane/kib.html \
  usr/lib/tesselvane/TesrConv.html \
  usr/lib/tesselvane/webruntime/pouchdb.min.js usr/lib/tesselvane/webruntime/pouchdb-LICENSE.txt \
  usr/lib/tesselvane/webruntime/couchdb/validate_doc_update.js usr/lib/tesselvane/webruntime/couchdb/README.md \
  usr/share/applications/tesselvane-kib.desktop \
  usr/share/mime/packages/tesselvane-kib.xml \
  usr/share/icons/hicolor/scalable/apps/tesselvane-kib.svg \
  usr/share/icons/hicolor/scalable/mimetypes/application-x-tesselvane-project.svg; do
  [ -e "$root/$file" ] || fail "the package lacks $file"
done
# The links in bin/ stay inside the package, wherever it is unpacked.
for program in kib tesr tesrconv; do
  target=$(readlink "$root/usr/bin/$program")
  [ "${target:0:1}" != / ] || fail "usr/bin/$program links to an absolute path: $target"
done
# The desktop's shared caches belong to their own packages; dpkg's triggers refresh them.
[ ! -e "$root/usr/share/mime/mime.cache" ] || fail "the package carries the desktop's MIME cache"
[ ! -e "$root/usr/share/applications/mimeinfo.cache" ] || fail "the package carries the desktop's menu cache"

unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen
help=$("$root/usr/bin/kib" --help) || fail "kib --help failed"
grep -q "Usage: kib" <<<"$help" || fail "kib --help printed: $help"

# A definition that does not exist: the utility runs without its window, says so and fails.
status=0
"$root/usr/bin/tesrconv" /i "$work/missing.xdf" >"$work/tesrconv.out" 2>&1 || status=$?
[ "$status" -eq 1 ] || { cat "$work/tesrconv.out" >&2; fail "tesrconv exited with $status, expected 1"; }
grep -q "missing.xdf" "$work/tesrconv.out" || { cat "$work/tesrconv.out" >&2; fail "tesrconv did not name the file"; }
echo "The package installs and its programs start: $(basename "$deb")"
