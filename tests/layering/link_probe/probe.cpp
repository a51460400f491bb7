// The model library LinkCheckTest links as every model library is checked: with the call, it
// reaches program-wide state that its line does not give it; without, it is the same library
// keeping the rule. It includes no header, so it builds whatever the libraries hold.

#ifdef ZORM_PROBE_CALLS_PROGRAM
struct Program;
Program& program();

Program& probe_program() {
    return program();
}
#else
int probe_value() {
    return 1;
}
#endif
