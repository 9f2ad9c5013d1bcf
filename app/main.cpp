#include <cstdio>

int main() {
  std::puts("battle-client: headless start");
  return 0;
}
