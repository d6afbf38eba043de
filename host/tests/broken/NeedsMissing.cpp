// A module linked with a library that is not where it is installed.
int ZRKBrokenDependencyAnswer();

namespace {

const int answer = ZRKBrokenDependencyAnswer();

}  // namespace
