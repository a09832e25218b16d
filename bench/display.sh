# Sourced by the desktop benchmarks: a software renderer, no sound device, and a virtual display
# when there is none (the calling script runs again under it, with the same arguments).
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
