#pragma once

// Runs the tests InitGoogleTest has read in the program's own application object: widgets need
// one, and its event dispatch hands escaped errors to the installed handler. Off screen also
// when tests are only listed.
int runTestsInKivoApplication(int argc, char **argv);
