// The XML parser is not safe against a failed allocation: a node it has made but not yet linked is lost
// when the next allocation throws. That is its leak, not the library's, and the walk would find it.
// The sanitizer's runtime looks the function up by name, so it must stay visible.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libtinyxml.so\n";
}
