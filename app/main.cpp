#include <cstdio>

int main() {
    std::puts("rumbleton: the window arrives with the app layer");
    return 0;
}
