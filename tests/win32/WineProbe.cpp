// Returns 42 and does nothing else: run under Wine, it shows whether this
// machine runs code of the program's kind (tests/win32/run-tests.sh).
int main() { return 42; }
