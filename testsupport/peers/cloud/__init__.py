"""A fake cloud service for tests: the account web service and the object storage, one role per
process, plain HTTP or TLS, on a loopback address.

Start it through testsupport/peers/fake_cloud.py (see README.md):
  scenario - per-path (account) and per-object (storage) behaviour, read from a file per request
  account  - the account service's paths, form bodies and generated gallery rows
  storage  - signed object downloads and their generated contents
  server   - the HTTP(S) server, the request log and the entry point
"""
