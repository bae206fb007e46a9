// The layer checks' executable: the library under check is linked in whole,
// so every call it makes must be met by the libraries it links.
int main() {
  return 0;
}
