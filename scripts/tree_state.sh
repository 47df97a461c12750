# Sourced by the test command. Every test and script writes only under a build folder or a
# temporary folder; these two functions catch a run that writes into the work tree all the same.
# Outside a git checkout of this tree they see nothing to compare, and the check passes.

# One line per path that git counts as untracked, changed or deleted, with a hash of what it holds
# now, so that a file the developer was already editing counts only if the run changed it again.
tree_state() {
  [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ] || return 0
  local entry path
  git -C "$root" status --porcelain=v1 -z --untracked-files=all |
    while IFS= read -r -d '' entry; do
      path=${entry:3}
      # A staged rename or copy is followed by its old path, which says nothing more.
      case ${entry:0:1} in R | C) IFS= read -r -d '' _ ;; esac
      printf '%s %s\n' "$(git -C "$root" hash-object -- "$path" 2>/dev/null || echo deleted)" "$path"
    done | LC_ALL=C sort
}

# Fails, naming each path, when the work tree holds something that the state taken before the run
# (the first argument) did not.
check_tree_unchanged() {
  local before=$1 left
  left=$(LC_ALL=C comm -13 <(printf '%s\n' "$before") <(tree_state) | cut -d' ' -f2-)
  [ -z "$left" ] && return 0
  echo "the run left files in the work tree that git does not know, or changed tracked files:" >&2
  sed 's/^/  /' <<<"$left" >&2
  return 1
}
