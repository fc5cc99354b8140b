// The editor's own start-up, unchanged; the linked-in probe ends it at the first shown window.
#include "StartUp.h"

int main(int argc, char* argv[])
{
    return tesslar::RunTesslar(argc, argv);
}
