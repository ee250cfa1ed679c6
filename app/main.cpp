// The game's entry point: opens the window and runs the first scene.
#include <cstdio>

int main() {
    std::puts("starting");
    return 0;
}
