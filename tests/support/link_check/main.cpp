// The main of every link check: it is never run. The check links a model library's every
// object, so what they call must come from the libraries its line gives it.

int main() {
    return 0;
}
