#pragma once
// Every operator new of the benchmark binary is counted (main_loop_bench.cpp).
long allocationsSoFar();
