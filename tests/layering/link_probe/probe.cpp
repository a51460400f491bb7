// The model library LinkCheckTest links as every model library is checked: with the call, it
// reaches the desktop's prompter, state of a ui library that its line does not give it;
// without, it is the same library keeping the rule. It includes no header, so it builds
// whatever the libraries hold.

#ifdef ZORM_PROBE_CALLS_UI
struct Prompter;
Prompter& qt_prompter();

Prompter& probe_prompter() {
    return qt_prompter();
}
#else
int probe_value() {
    return 1;
}
#endif
