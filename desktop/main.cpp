/*
 * Hands the command line to the launcher and its exit status to the system.
 */
#include "desktop/launcher.h"

int main(int argc, char** argv) { return desktop::RunProgram(argc, argv); }
