#!/usr/bin/python3
"""A local SMTP server for the mail dispatcher's tests and benchmark.

Listens on 127.0.0.1 (port 0: any free one), prints "PORT <n>" once it listens, and keeps every
message it accepts as <dir>/<n>.eml with its envelope in <n>.json (or only counts them with
--discard). --refuse ADDRESS answers 550 to that recipient (--defer ADDRESS: 450, try later); --auth USER:PASSWORD requires a
login; --stop-after N closes the server, dropping every connection, after the N-th message;
--tls-cert CERT --tls-key KEY requires STARTTLS with that certificate.
Ends on SIGTERM.
"""
import argparse
import asyncio
import json
import logging
import os
import signal
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult


class Sink:
    def __init__(self, folder, refused, deferred, stop_after):
        self.folder = folder
        self.refused = {address.lower() for address in refused}
        self.deferred = {address.lower() for address in deferred}
        self.stop_after = stop_after
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.refused:
            return f"550 5.1.1 <{address}>: Recipient address rejected"
        if address.lower() in self.deferred:
            return f"450 4.2.1 <{address}>: Mailbox busy, try again later"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        if self.folder:
            base = os.path.join(self.folder, f"{self.count:06d}")
            with open(base + ".json.tmp", "w") as out:
                json.dump({"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos}, out)
            with open(base + ".eml.tmp", "wb") as out:
                out.write(envelope.original_content)
            os.rename(base + ".json.tmp", base + ".json")
            os.rename(base + ".eml.tmp", base + ".eml")
        if self.stop_after and self.count >= self.stop_after:
            # The answer below goes out before the loop runs this; then the server is gone.
            asyncio.get_running_loop().call_soon(os._exit, 0)
        return "250 2.0.0 Message accepted for delivery"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir")
    parser.add_argument("--discard", action="store_true")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--refuse", action="append", default=[])
    parser.add_argument("--defer", action="append", default=[])
    parser.add_argument("--auth")
    parser.add_argument("--stop-after", type=int, default=0)
    parser.add_argument("--tls-cert")
    parser.add_argument("--tls-key")
    options = parser.parse_args()
    if not options.discard and not options.dir:
        parser.error("--dir or --discard")

    # Logins without TLS are what these tests want; no warnings about it.
    warnings.simplefilter("ignore")
    logging.disable(logging.WARNING)
    sink = Sink(None if options.discard else options.dir, options.refuse, options.defer, options.stop_after)
    settings = {"data_size_limit": 0, "enable_SMTPUTF8": False}
    if options.auth:
        user, password = options.auth.split(":", 1)

        def authenticate(server, session, envelope, mechanism, auth_data):
            ok = auth_data.login.decode() == user and auth_data.password.decode() == password
            return AuthResult(success=ok, handled=False)  # False: the server answers 535 itself

        settings.update(authenticator=authenticate, auth_required=True, auth_require_tls=False)

    if options.tls_cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(options.tls_cert, options.tls_key)
        settings.update(tls_context=context, require_starttls=True)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(
        loop.create_server(lambda: SMTP(sink, hostname="sink.test", **settings), "127.0.0.1", options.port))
    loop.add_signal_handler(signal.SIGTERM, loop.stop)
    print("PORT", server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()


if __name__ == "__main__":
    sys.exit(main())
