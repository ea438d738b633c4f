#!/usr/bin/env bash
# shellcheck disable=SC2317  # the cleanup functions run from the EXIT trap
# Runs README's test command (bash scripts/test.sh) on a fresh Debian of
# another release, as a new user there would: a minbase chroot made with
# debootstrap from this machine's Debian mirror, root, no display, no
# standard input, a copy of this working tree, and nothing installed but
# what scripts/test.sh installs itself. Needs root (debootstrap, chroot and
# mounts); the chroot is removed afterwards.
#   scripts/test_in_chroot.sh [RELEASE [COMMAND]]
#       RELEASE: trixie (the default) or bookworm; COMMAND: what to run
#       there from the tree's top folder instead of the tests, as one
#       shell command (a benchmark, say)
#   COIL_CHROOT_CACHE=DIR  keeps the bare debootstrap result there, as
#       RELEASE-minbase.tar (default /var/cache/coil-ci), made again once
#       it is a week old; the packages are installed afresh on every run
#   COIL_CHROOT_DIR=DIR    where the chroot is made (default /var/tmp)
#   COIL_DEBIAN_MIRROR=URL the mirror (default: the one apt here uses)
#   COIL_KEEP_CHROOT=1     leaves the chroot in place, to look into it
set -euo pipefail
trap 'echo "$0: line $LINENO failed" >&2' ERR
cd "$(dirname "$0")/.."
root_dir="$PWD"

release="${1:-trixie}"
case "$release" in
  bookworm | trixie) ;;
  *) echo "usage: $0 [trixie|bookworm [COMMAND]]" >&2; exit 2 ;;
esac
command="${2:-bash scripts/test.sh}"
if [ "$(id -u)" -ne 0 ]; then
  echo "$0 needs root: debootstrap, chroot and mounts" >&2
  exit 1
fi
command -v debootstrap >/dev/null || bash scripts/deps.sh chroot

# The mirror this machine's apt reads Debian from: the first URI of a
# Debian archive (not its security archive) in the sources, one-line or
# deb822.
configured_mirror() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
      /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && cat "$file"
  done |
    sed -n -e 's|^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\) .*|\2|p' \
      -e 's|^URIs: *\([^ ]*\).*|\1|p' |
    grep -E '/debian/?$' | head -n 1 || true
}
mirror="${COIL_DEBIAN_MIRROR:-$(configured_mirror)}"
if [ -z "$mirror" ]; then
  echo "No Debian mirror found in /etc/apt/sources*; set COIL_DEBIAN_MIRROR" >&2
  exit 1
fi

cache_dir="${COIL_CHROOT_CACHE:-/var/cache/coil-ci}"
cache="$cache_dir/$release-minbase.tar"
chroot_dir="$(mktemp -d "${COIL_CHROOT_DIR:-/var/tmp}/coil-$release.XXXXXX")"
mounts=()
# What a test left running in the chroot (a wineserver waiting out its
# idle time, say) would keep its mounts busy.
end_chroot_processes() {
  local link pid
  for link in /proc/[0-9]*/root; do
    pid=${link#/proc/}
    pid=${pid%/root}
    [ "$(readlink "$link" 2>/dev/null)" = "$chroot_dir" ] &&
      kill -KILL "$pid" 2>/dev/null
  done
  return 0
}
cleanup() {
  local i
  end_chroot_processes
  # Innermost first; a lazy unmount lets go of a mount still busy with a
  # process that a failed test left behind.
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
  done
  if [ -n "${COIL_KEEP_CHROOT:-}" ]; then
    echo "The chroot stays in $chroot_dir"
  elif ! grep -qF " $chroot_dir/" /proc/mounts; then
    rm -rf --one-file-system "$chroot_dir"
  else
    echo "Still mounted under $chroot_dir; not removed" >&2
  fi
}
trap cleanup EXIT
# Ended by a signal, the mounts must go too: exit runs the EXIT trap.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

started=$SECONDS
if [ -f "$cache" ] && [ -n "$(find "$cache" -mtime -7)" ]; then
  echo "Unpacking the bare $release from $cache"
  tar -C "$chroot_dir" -xf "$cache"
else
  echo "debootstrap --variant=minbase $release from $mirror"
  debootstrap --variant=minbase "$release" "$chroot_dir" "$mirror" \
    >"$chroot_dir.debootstrap.log" 2>&1 || {
    tail -n 30 "$chroot_dir.debootstrap.log" >&2
    rm -f "$chroot_dir.debootstrap.log"
    exit 1
  }
  rm -f "$chroot_dir.debootstrap.log"
  mkdir -p "$cache_dir"
  tar -C "$chroot_dir" -cf "$cache.new" . && mv "$cache.new" "$cache"
fi
echo "The bare $release took $((SECONDS - started))s"

mount_in() {
  mkdir -p "$chroot_dir$2"
  mount "${@:3}" "$1" "$chroot_dir$2"
  mounts+=("$chroot_dir$2")
  # A bind of a shared mount (systemd shares them all) would carry what is
  # mounted on it, the shared memory below, back to the machine's own /dev.
  if [ "$3" = --bind ]; then mount --make-slave "$chroot_dir$2"; fi
}
mount_in proc /proc -t proc
mount_in sysfs /sys -t sysfs
mount_in /dev /dev --bind
mount_in /dev/pts /dev/pts --bind
# Shared memory of its own, so that nothing there meets the host's.
mount_in tmpfs /dev/shm -t tmpfs -o mode=1777
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"

# The working tree as it is, uncommitted changes included, without build
# folders or anything else that git ignores.
mkdir "$chroot_dir/root/coil"
if git -C "$root_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root_dir" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      [ -e "$file" ] && printf '%s\0' "$file"
    done | tar -C "$root_dir" --null -T - -cf - |
    tar -C "$chroot_dir/root/coil" -xf -
else
  tar -C "$root_dir" --exclude='./build*' -cf - . |
    tar -C "$chroot_dir/root/coil" -xf -
fi

# The npm modules that drive Firefox in the web page's tests, pinned by
# their lock file: npm in a fresh chroot lacks this machine's settings and
# certificates, so they are fetched here and put in place there.
web_modules=tests/web
if [ -f "$web_modules/package-lock.json" ]; then
  if command -v npm >/dev/null; then
    npm_dir=$(mktemp -d)
    cp "$web_modules/package.json" "$web_modules/package-lock.json" "$npm_dir/"
    if (cd "$npm_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts \
        --no-audit --no-fund >/dev/null); then
      cp -a "$npm_dir/node_modules" "$chroot_dir/root/coil/$web_modules/"
    else
      echo "npm ci failed here: the chroot will try npm itself" >&2
    fi
    rm -rf "$npm_dir"
  else
    echo "No npm here: the chroot will try npm itself for the Firefox tests"
  fi
fi

echo "$command in a fresh $release chroot ($chroot_dir)"
status=0
chroot "$chroot_dir" /usr/bin/env -i HOME=/root \
  PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  bash -c "cd /root/coil && $command" </dev/null || status=$?
echo "Debian $release: $command ended with $status after $((SECONDS - started))s"
exit "$status"
