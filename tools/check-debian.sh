#!/usr/bin/env bash
# Runs the README's test command, ./build.sh test, in a fresh system of another Debian release that
# it makes with debootstrap from Debian's packages: by default Debian 13 (trixie), the newest stable
# release, while the machine itself runs Debian 12. Nothing is cached; the system is made anew, used
# and removed. The mounts it needs are taken down again however the run ends. Needs root.
#   tools/check-debian.sh [release]
set -euo pipefail
cd "$(dirname "$0")/.."
release=${1:-trixie}
[ "$(id -u)" -eq 0 ] || { echo "check-debian: needs root (debootstrap and chroot)" >&2; exit 2; }

# The mirror the machine's own apt uses, from its deb822 sources or its one-line sources.
mirror() {
    local found
    found=$(grep -hsE '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | grep -E '/debian/?$' | head -n 1)
    [ -n "$found" ] ||
        found=$(grep -hsE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
            awk '{print $2}' | grep -E '/debian/?$' | head -n 1)
    echo "$found"
}

if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive dpkg --configure -a
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
fi
source=$(mirror)
[ -n "$source" ] || { echo "check-debian: the machine's apt sources name no Debian mirror" >&2; exit 2; }

root=$(mktemp -d /var/tmp/trainer-debian-XXXXXX)
mounted=()
cleanup() {
    local status=$?
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount --lazy "${mounted[i]}" 2>/dev/null || true
    done
    # Only once nothing is mounted in it any more is the system removed.
    if ! grep -qF " $root/" /proc/mounts; then
        rm -rf --one-file-system "$root"
    else
        echo "check-debian: $root still has mounts; left in place" >&2
    fi
    exit $status
}
trap cleanup EXIT INT TERM

echo "== Making a Debian $release system in $root"
started=$SECONDS
debootstrap --variant=minbase "$release" "$root" "$source" >/dev/null
echo "made in $((SECONDS - started)) s"

for target in proc dev dev/pts; do
    mkdir -p "$root/$target"
    case $target in
    proc) mount -t proc proc "$root/proc" ;;
    *) mount --bind "/$target" "$root/$target" ;;
    esac
    mounted+=("$root/$target")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The project as it is checked out, without its builds.
mkdir "$root/trainer"
git ls-files -z | tar --null -T - -c | tar -x -C "$root/trainer"

# The machine may reach its registries through certificate authorities of its own, and npm through
# the registry it is set up for: the new system reaches them the same way.
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive bash -c \
        'apt-get update -qq && apt-get install -y -qq --no-install-recommends ca-certificates >/dev/null &&
         update-ca-certificates >/dev/null'
fi
registry=$(npm config get registry 2>/dev/null || true)
bundle=/etc/ssl/certs/ca-certificates.crt

# Firefox and WebKit run a smaller set of the page's tests here than on the machine's own release:
# the roads, the keyboard and the windows.
echo "== ./build.sh test on Debian $release"
started=$SECONDS
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin CI="${CI:-}" \
    TRAINER_OTHER_ENGINES_TESTS="roads keyboard windows" \
    NODE_EXTRA_CA_CERTS=$bundle NPM_CONFIG_CAFILE=$bundle ${registry:+NPM_CONFIG_REGISTRY=$registry} \
    bash -c 'cd /trainer && ./build.sh test'
echo "== Debian $release: ./build.sh test passed in $((SECONDS - started)) s"
