JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: bootstrap build run install test bench fuzz clean web web-test

bootstrap:
	@scripts/bootstrap

build: bootstrap
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	./build/release/pipit $(ARGS)

# bin/pipit and share/pipit/content under PREFIX.
install: build
	@cmake --install build/release --prefix "$(PREFIX)"

# GCC and clang, both with warnings as errors; the clang build has the benchmarks too.
test: bootstrap
	@cmake --preset test >/dev/null
	@cmake --build --preset test -j $(JOBS)
	@ctest --preset test -j $(JOBS)
	@cmake --preset clang >/dev/null
	@cmake --build --preset clang -j $(JOBS)
	@ctest --preset clang -j $(JOBS)

# Release build; one table per run. Reports only, never fails on a number.
bench: bootstrap
	@cmake --preset release -DPIPIT_BENCH=ON >/dev/null
	@cmake --build --preset release -j $(JOBS) --target pipit_bench
	@./build/release/pipit_bench $(ARGS)

# The browser build in build/web/: the page, its script, the module and the content package.
# The toolchain and libraries come from scripts/bootstrap-web, built once outside the checkout.
WEB_JOBS ?= 3
web:
	@scripts/bootstrap-web
	@. scripts/web-env && cmake --preset web >/dev/null && cmake --build --preset web -j $(WEB_JOBS)
	@rm -rf build/web && mkdir -p build/web
	@cp web/index.html build/web-build/pipit.js build/web-build/pipit.wasm build/web-build/pipit.data build/web/

# The page in headless Chromium, served from 127.0.0.1.
web-test: web
	@scripts/web-test build/web

# Each libFuzzer target for SECONDS (default 60), seeded with the shipped files.
SECONDS ?= 60
fuzz: bootstrap
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@fuzz/run $(SECONDS)

clean:
	rm -rf build
