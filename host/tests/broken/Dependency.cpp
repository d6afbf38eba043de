// The library NeedsMissing is linked with.
__attribute__((visibility("default"))) int ZRKBrokenDependencyAnswer() { return 42; }
