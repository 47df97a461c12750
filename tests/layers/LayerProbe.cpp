// Compiled with the usage requirements of one layer of the tree. Without QUORVANT_PROBE_INCLUDE it
// is the control and must compile; with it, it names a Qt header that the layer must not see.
#include LAYER_HEADER
#ifdef QUORVANT_PROBE_INCLUDE
#include QUORVANT_PROBE_INCLUDE
#endif

int main() {
    return 0;
}
