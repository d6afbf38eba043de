# Doxygen's input filter over the public headers.
#
# The headers explain themselves in plain // comments, the voice of the whole tree: they are read
# as documentation, as /// ones are.
#
# Every class of the object model repeats the same identity members (MetaObject, ClassName,
# ClassId, and CreateItself for the module's headers); they mean the same in each, so they are
# documented once, on ZRKBaseUnknown and ZRKTPSHeader, and each undocumented repetition refers to
# that comment. An interface's ClassId is its interface id.
#
# A header's opening comment describes the class the header is named after: it is moved to that
# class's declaration, unless the class has a comment of its own.
# Each header gets a file page, in the group the list of authors' headers (-v authors=FILE) puts
# it in, so that its free functions, enumerations and macros are documented where it is.
BEGIN {
  while ((getline entry < authors) > 0)
    if (entry !~ /^#/ && entry != "") for_authors[entry] = 1
}
FNR == 1 {
  file = FILENAME
  sub(/^.*\//, "", file)
  print "/** @file " file " @ingroup " ((file in for_authors) ? "authors" : "platform") " */"
  stem = FILENAME
  sub(/^.*\//, "", stem)
  sub(/\.h$/, "", stem)
  opening = ""
  in_opening = 1
}
function doc_of(line) {
  if (line ~ /static[[:space:]]+ZRKMetaClass[[:space:]]*\*[[:space:]]*MetaObject[[:space:]]*\(\)/)
    return "ZRKBaseUnknown::MetaObject()"
  if (line ~ /static[[:space:]]+const[[:space:]]+char[[:space:]]*\*[[:space:]]*ClassName[[:space:]]*\(\)/)
    return "ZRKBaseUnknown::ClassName()"
  if (line ~ /static[[:space:]]+const[[:space:]]+GUID[[:space:]]*&[[:space:]]*ClassId[[:space:]]*\(\)/)
    return "ZRKBaseUnknown::ClassId()"
  if (line ~ /static[[:space:]]+ZRKBaseUnknown[[:space:]]*\*[[:space:]]*CreateItself[[:space:]]*\(\)/)
    return "ZRKTPSHeader::CreateItself()"
  if (line ~ /static[[:space:]]+(constexpr[[:space:]]+)?IID[[:space:]]+ClassId[[:space:]]*\(\)/)
    return "interface"
  return ""
}
{
  commented = ($0 ~ /^[[:space:]]*\/\//)
  if (in_opening && commented) {
    opening = opening "///" substr($0, 3) "\n"
    previous_commented = 1
    next
  }
  if (in_opening) {
    in_opening = 0
    if ($0 !~ /^#pragma once/) {
      printf "%s", opening
      opening = ""
    }
  }
  if (opening != "" && $0 ~ ("^(class|struct)[[:space:]]([A-Z_]+[[:space:]]+)?" stem "([[:space:]:{]|$)")) {
    if (!previous_commented)
      printf "%s", opening
    opening = ""
  }
  target = doc_of($0)
  if (target != "" && !previous_commented) {
    indent = $0
    sub(/[^[:space:]].*$/, "", indent)
    if (target == "interface")
      print indent "/// The interface's id: QueryInterface with it answers this interface."
    else
      print indent "/// \\copydoc " target
  }
  line = $0
  # A comment after a declaration documents that declaration, as ///< does.
  if (!commented && match(line, /[[:space:]]\/\/ /) && substr(line, RSTART + RLENGTH, 6) != "NOLINT") {
    code = substr(line, 1, RSTART)
    quotes = gsub(/"/, "\"", code)
    if (quotes % 2 == 0)
      line = substr(line, 1, RSTART) "///< " substr(line, RSTART + RLENGTH)
  }
  if (commented && match(line, /^[[:space:]]*\/\//) && substr(line, RLENGTH + 1, 1) != "/")
    line = substr(line, 1, RLENGTH) "/" substr(line, RLENGTH + 1)
  print line
  previous_commented = commented
}
