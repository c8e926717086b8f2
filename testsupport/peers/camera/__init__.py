"""A fake camera for tests: the camera's HTTP command interface on a loopback address.

Start it through testsupport/peers/fake_camera.py (see README.md). The parts are separate so
later peers can add routes, signing variants and protocols:
  signing   - sign strings, signatures and the rules that verify a request
  replies   - canned reply bodies by name
  scenario  - per-path behaviour (reply, status, delay, never answer, close mid-reply)
  routes    - the table of paths the camera answers
  recorder  - the JSON-lines log of every request
  server    - the HTTP server tying them together
"""
