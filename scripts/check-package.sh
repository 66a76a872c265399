#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what Mnemoria installs from the build folder given, twice: the Debian package that
# cpack makes, unpacked with dpkg-deb, and a plain `cmake --install` into a scratch DESTDIR.
# Both must hold every file, and the files must pass the desktop's own validators; the package
# must also pass lintian without errors and name one version everywhere.
set -euo pipefail
build="$(realpath "$1")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "check-package: FAILED: $*" >&2
  exit 1
}

# check_compressed FILE WHAT: gzip'd at the highest level and without the original name or a
# time stamp in the header, so that the same sources give the same package.
check_compressed() {
  local description
  description="$(file -b "$1")"
  [[ "$description" == "gzip compressed data, max compression,"* ]] ||
    fail "$2: $1 is not compressed with gzip -9n ($description)"
  gzip -t "$1" || fail "$2: $1 is not a sound gzip file"
}

# check_mime_type PACKAGES_DIR WHAT: the freedesktop MIME database built from the installed
# package file alone knows a *.dfc file as a set, and a set as a kind of plain text.
check_mime_type() {
  local share database
  share="$(mktemp -d "$scratch/share.XXXXXX")" database="$share/mime"
  mkdir -p "$database/packages"
  cp "$1"/*.xml "$database/packages/"
  # Built where the desktop would look for it, so the tool has no cause to warn.
  XDG_DATA_DIRS="$share" update-mime-database "$database" || fail "$2: update-mime-database refuses $1"
  grep -qx '[0-9]*:application/x-mnemoria-set:\*\.dfc' "$database/globs2" ||
    fail "$2: the MIME database does not give *.dfc the type application/x-mnemoria-set"
  grep -qx 'application/x-mnemoria-set text/plain' "$database/subclasses" ||
    fail "$2: application/x-mnemoria-set is not a kind of text/plain"
}

# check_tree ROOT WHAT: the tree installed under ROOT with the prefix /usr; WHAT names it in
# failures. Runs in a subshell in ROOT, so that messages name the files as installed.
check_tree() (
  cd "$1"
  what="$2" prefix=usr
  app="$prefix/lib/mnemoria" link="$prefix/bin/mnemoria"
  id=io.github.mnemoria.Mnemoria
  desktop="$prefix/share/applications/$id.desktop"
  metainfo="$prefix/share/metainfo/$id.metainfo.xml"
  mime="$prefix/share/mime/packages/mnemoria.xml"
  manual="$prefix/share/man/man1/mnemoria.1.gz"
  doc="$prefix/share/doc/mnemoria"

  [ -f "$app/mnemoria" ] && [ -x "$app/mnemoria" ] || fail "$what: no executable $app/mnemoria"
  [ -s "$app/FORM.JPG" ] || fail "$what: missing $app/FORM.JPG"
  [ -s "$app/FORM@2x.JPG" ] || fail "$what: missing $app/FORM@2x.JPG"
  [[ "$(file -b "$app/FORM@2x.JPG")" == *1048x590* ]] || fail "$what: $app/FORM@2x.JPG is not 1048 x 590"

  [ -L "$link" ] || fail "$what: missing symlink $link"
  [ "$(readlink "$link")" = ../lib/mnemoria/mnemoria ] || fail "$what: $link is not ../lib/mnemoria/mnemoria"
  [ "$(realpath "$link")" = "$(realpath "$app/mnemoria")" ] || fail "$what: $link does not lead to $app/mnemoria"

  [ -f "$desktop" ] || fail "$what: missing $desktop"
  desktop-file-validate "$desktop" || fail "$what: $desktop does not pass desktop-file-validate"
  grep -qx 'Exec=mnemoria %f' "$desktop" && grep -qx 'Icon=mnemoria' "$desktop" ||
    fail "$what: $desktop does not start mnemoria with a file and its icon"
  grep -qx 'MimeType=application/x-mnemoria-set;' "$desktop" ||
    fail "$what: $desktop does not open sets (application/x-mnemoria-set)"

  for pixels in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${pixels}x${pixels}/apps/mnemoria.png"
    [ -f "$icon" ] || fail "$what: missing $icon"
    [[ "$(file -b "$icon")" == "PNG image data, $pixels x $pixels,"* ]] || fail "$what: $icon is not a $pixels x $pixels PNG"
  done

  [ -f "$metainfo" ] || fail "$what: missing $metainfo"
  appstreamcli validate --no-net "$metainfo" || fail "$what: $metainfo does not pass appstreamcli validate"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$what: $metainfo does not launch $id.desktop"

  [ -f "$mime" ] || fail "$what: missing $mime"
  check_mime_type "$(dirname "$mime")" "$what"

  [ -f "$manual" ] || fail "$what: missing $manual"
  check_compressed "$manual" "$what"
  # man prints groff's complaints about the page (unknown requests, bad escapes) on stderr.
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "$what: $manual gives warnings: $warnings"
  LC_ALL=C.UTF-8 man -l "$manual" 2>/dev/null | grep -q 'mnemoria \[FILE\]' ||
    fail "$what: $manual has no synopsis 'mnemoria [FILE]'"

  [ -f "$doc/copyright" ] || fail "$what: missing $doc/copyright"
  head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$what: $doc/copyright is not in Debian's machine-readable format"
  grep -qx 'License: GPL-3+' "$doc/copyright" && grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright" ||
    fail "$what: $doc/copyright does not give the GPL-3+ licence"
  [ -f "$doc/changelog.gz" ] || fail "$what: missing $doc/changelog.gz"
  check_compressed "$doc/changelog.gz" "$what"
  echo "$what: every file in place"
)

# newest_versions ROOT: the version of the newest entry in the changelog and in the metainfo,
# one per line, to compare with the package's own.
newest_versions() {
  zcat "$1/usr/share/doc/mnemoria/changelog.gz" | dpkg-parsechangelog -l- -S Version
  grep -m 1 -o '<release version="[^"]*"' "$1/usr/share/metainfo/io.github.mnemoria.Mnemoria.metainfo.xml" |
    cut -d '"' -f 2
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack could not make the package"; }
deb=("$scratch"/deb/mnemoria_*.deb)
[ -f "${deb[0]}" ] || fail "cpack made no mnemoria_*.deb"
[[ "$(dpkg-deb -f "${deb[0]}" Depends)" == *libqt6widgets6* ]] ||
  fail "the package does not declare its dependency on libqt6widgets6"
maintainer="$(dpkg-deb -f "${deb[0]}" Maintainer)"
[[ "$maintainer" != *.invalid* && "$maintainer" != *example.* ]] ||
  fail "the package's maintainer is a placeholder: $maintainer"
dpkg-deb -x "${deb[0]}" "$scratch/package"
check_tree "$scratch/package" "the package $(basename "${deb[0]}")"

version="$(dpkg-deb -f "${deb[0]}" Version)"
mapfile -t newest < <(newest_versions "$scratch/package")
[ "${#newest[@]}" -eq 2 ] || fail "the newest version in the changelog or the metainfo cannot be read"
for entry in "${newest[@]}"; do
  [ "$entry" = "$version" ] ||
    fail "the package is version $version, but the changelog or the metainfo's newest release is $entry"
done

# Errors fail the check; warnings and notes are shown for the record. Lintian warns when it
# runs as root, which the setup scripts do: that line says nothing about the package.
lintian_status=0
lintian --fail-on error --info "${deb[0]}" >"$scratch/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$scratch/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors in $(basename "${deb[0]}")"
echo "the package $(basename "${deb[0]}"): lintian reports no errors"

DESTDIR="$scratch/installed" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$scratch/installed" "cmake --install"
