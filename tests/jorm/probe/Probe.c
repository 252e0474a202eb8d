/* A library for the loader's tests to find. */
#ifdef _WIN32
__declspec(dllexport)
#else
__attribute__((visibility("default")))
#endif
    int Twice(int value) {
    return 2 * value;
}
