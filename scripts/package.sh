#!/usr/bin/env bash
# Builds the Debian package in build-package (Release, with Debian's own
# hardening flags), shows its relations and contents, and checks it with
# lintian: any error or warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/packages.sh cmake g++ make pkg-config libncurses-dev libansilove-dev libpng-dev \
  libsixel-dev console-data hershey-fonts-data dpkg-dev lintian
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DBREVIUM_TESTS=OFF >/dev/null
# The whole build output goes to a log; its end is shown when it fails.
cmake --build build-package -j "$(nproc)" >build-package/build.log 2>&1 ||
  { tail -n 40 build-package/build.log >&2; exit 1; }
rm -f build-package/brevium_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(echo build-package/brevium_*.deb)
echo "== $deb"
dpkg-deb --field "$deb" Version Depends Recommends Suggests
dpkg-deb --contents "$deb"
echo "== lintian"
# lintian's remark on running as root is no finding.
lintian --fail-on error,warning "$deb" 2> >(grep -v '^running with root privileges' >&2)
echo "lintian: no error, no warning"
