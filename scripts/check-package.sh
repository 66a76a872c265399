#!/usr/bin/env bash
# Checks what Mnemoria installs from the build folder given, twice: the Debian package that
# cpack makes, unpacked with dpkg-deb, and a plain `cmake --install` into a scratch DESTDIR.
set -euo pipefail
build="$(realpath "$1")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "check-package: FAILED: $*" >&2
  exit 1
}

# check_tree ROOT WHAT: the tree installed under ROOT with the prefix /usr; WHAT names it in
# failures. Runs in a subshell in ROOT, so that messages name the files as installed.
check_tree() (
  cd "$1"
  what="$2" prefix=usr
  app="$prefix/lib/mnemoria" link="$prefix/bin/mnemoria"
  desktop="$prefix/share/applications/mnemoria.desktop"

  [ -f "$app/mnemoria" ] && [ -x "$app/mnemoria" ] || fail "$what: no executable $app/mnemoria"
  [ -s "$app/FORM.JPG" ] || fail "$what: missing $app/FORM.JPG"
  [ -s "$app/FORM@2x.JPG" ] || fail "$what: missing $app/FORM@2x.JPG"
  [[ "$(file -b "$app/FORM@2x.JPG")" == *1048x590* ]] || fail "$what: $app/FORM@2x.JPG is not 1048 x 590"

  [ -L "$link" ] || fail "$what: missing symlink $link"
  [ "$(readlink "$link")" = ../lib/mnemoria/mnemoria ] || fail "$what: $link is not ../lib/mnemoria/mnemoria"
  [ "$(realpath "$link")" = "$(realpath "$app/mnemoria")" ] || fail "$what: $link does not lead to $app/mnemoria"

  [ -f "$desktop" ] || fail "$what: missing $desktop"
  desktop-file-validate "$desktop" || fail "$what: $desktop does not pass desktop-file-validate"
  grep -qx 'Exec=mnemoria' "$desktop" && grep -qx 'Icon=mnemoria' "$desktop" ||
    fail "$what: $desktop does not start mnemoria with its icon"

  for pixels in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${pixels}x${pixels}/apps/mnemoria.png"
    [ -f "$icon" ] || fail "$what: missing $icon"
    [[ "$(file -b "$icon")" == "PNG image data, $pixels x $pixels,"* ]] || fail "$what: $icon is not a $pixels x $pixels PNG"
  done
  echo "$what: every file in place"
)

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack could not make the package"; }
deb=("$scratch"/deb/mnemoria_*.deb)
[ -f "${deb[0]}" ] || fail "cpack made no mnemoria_*.deb"
[[ "$(dpkg-deb -f "${deb[0]}" Depends)" == *libqt6widgets6* ]] ||
  fail "the package does not declare its dependency on libqt6widgets6"
dpkg-deb -x "${deb[0]}" "$scratch/package"
check_tree "$scratch/package" "the package $(basename "${deb[0]}")"

DESTDIR="$scratch/installed" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$scratch/installed" "cmake --install"
