/*
 * Hands the command line to Startup::Main and returns its result as the exit code.
 */
#include "startup/Startup.h"

int main(int argc, char** argv)
{
    return Startup::Main(argc, argv);
}
