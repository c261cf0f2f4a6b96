# SPDX-License-Identifier: GPL-3.0-or-later
# The folders of the project's C++ source, which the style check
# (tests/style/check-style) reads and tools/apply-style rewrites. Source it
# with $root set to the top of the tree; it sets the array style_folders to
# those of them that exist (a folder not made yet is left out), relative to
# $root.
style_folders=()
for _style_folder in assets desktop drill errors results runfiles teacher tests tools ui; do
  [[ -d "$root/$_style_folder" ]] && style_folders+=("$_style_folder")
done
unset _style_folder
