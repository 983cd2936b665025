# Shared by ./run and ./check, which source it from the repository's root.

# Installs the Debian packages that are missing, and nothing else.
install_packages() {
  local wanted installed missing=() package sudo=()
  mapfile -t wanted < <(grep -vE '^(#|$)' packages.txt)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: please install the equivalents of packages.txt yourself." >&2
    return
  fi
  installed=$'\n'$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)$'\n'
  for package in "${wanted[@]}"; do
    [[ $installed == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
  done
  # Any npm will do, and Debian's would displace one that came with another Node.js.
  command -v npm >/dev/null || missing+=(npm)
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  ninja -C "build/$preset" "$@"
}
