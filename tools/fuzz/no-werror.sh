#!/bin/sh
# Compiler launcher of the fuzz build: clang warns where the project's compiler does not; those
# warnings must not stop a fuzz run, so they stay warnings here.
exec "$@" -Wno-error
