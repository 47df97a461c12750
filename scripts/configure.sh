# Sourced by the build scripts. configure BUILD_DIR [CMAKE_OPTION...] configures BUILD_DIR with the
# options given, every time: a folder first configured some other way (by hand, by an IDE, by an
# older script) still builds the way its script promises. Only the generator is left as it was,
# since CMake cannot change it in a configured folder.
configure() {
  local build=$1
  shift
  local generator=()
  if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  cmake -S "$root" -B "$build" "${generator[@]}" "$@"
}
