/*
 * Hands the command line to the application and returns its exit code.
 */
#include "app/app.h"

int main(int argc, char** argv) { return sk::app_main(argc, argv); }
