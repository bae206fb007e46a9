// Placeholder until the bank tool lands.
int main() { return 0; }
