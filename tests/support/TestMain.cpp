// The test programs' entry: every test, then the leak check before exit begins taking the process down.

#include <gmock/gmock.h>

#include "LeakCheck.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const int result = RUN_ALL_TESTS();
  fennimo::checkLeaksNow();
  return result;
}
