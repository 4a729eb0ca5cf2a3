#include <cstdio>
int main() {
    std::puts("Tumik: the window is not built yet.");
    return 0;
}
