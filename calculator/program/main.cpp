/*
 * Hands the program's name alone to RunSkarvel and returns its exit code.
 */
#include "calculator/program/skarvel_application.h"

int main(int /*argc*/, char** argv)
{
    return skarvel::RunSkarvel(argv[0]);
}
