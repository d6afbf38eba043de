# Doxygen's input filter over the public headers.
#
# The headers explain themselves in plain // comments, the voice of the whole tree: they are read
# as documentation, as /// ones are.
#
# Every class of the object model repeats the same identity members (MetaObject, ClassName,
# ClassId); they mean the same in each, so they are documented once, on ZRKBaseUnknown, and each
# undocumented repetition refers to that comment. An interface's ClassId is its interface id.
function doc_of(line) {
  if (line ~ /static[[:space:]]+ZRKMetaClass[[:space:]]*\*[[:space:]]*MetaObject[[:space:]]*\(\)/)
    return "ZRKBaseUnknown::MetaObject()"
  if (line ~ /static[[:space:]]+const[[:space:]]+char[[:space:]]*\*[[:space:]]*ClassName[[:space:]]*\(\)/)
    return "ZRKBaseUnknown::ClassName()"
  if (line ~ /static[[:space:]]+const[[:space:]]+GUID[[:space:]]*&[[:space:]]*ClassId[[:space:]]*\(\)/)
    return "ZRKBaseUnknown::ClassId()"
  if (line ~ /static[[:space:]]+(constexpr[[:space:]]+)?IID[[:space:]]+ClassId[[:space:]]*\(\)/)
    return "interface"
  return ""
}
{
  commented = ($0 ~ /^[[:space:]]*\/\//)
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
  if (commented && match(line, /^[[:space:]]*\/\//) && substr(line, RLENGTH + 1, 1) != "/")
    line = substr(line, 1, RLENGTH) "/" substr(line, RLENGTH + 1)
  print line
  previous_commented = commented
}
