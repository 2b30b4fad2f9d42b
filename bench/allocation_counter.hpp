#pragma once
// Every operator new of the benchmark program counts here (the counting
// operator new is in allocation_counter.cpp), so a benchmark can check that
// a pass allocates nothing.
long allocationsSoFar();
