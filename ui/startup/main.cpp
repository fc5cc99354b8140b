/*
 * Entry point: returns whatever status RunTesslar gives.
 */
#include "StartUp.h"

int main(int argc, char* argv[])
{
    return tesslar::RunTesslar(argc, argv);
}
