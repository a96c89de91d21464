#!/usr/bin/python3
"""A real SMTP server for the feedback mail tests, on 127.0.0.1.

It listens on a free port, prints "PORT <n>" once it is ready, and stops when
its standard input closes (so it never outlives the test that started it).

What it sees goes into --folder:
  events.log        one line per step: connect, starttls, auth, mail, rcpt, data
  msg-N.raw         each accepted message as received
  msg-N.subject     its Subject, decoded by Python's email package (UTF-8)
  msg-N.body        its body, decoded from the transfer encoding (bytes)
  msg-N.info        key=value lines: from, to, charset, headers, subject-lines
"""

import argparse
import asyncio
import email
import email.policy
import os
import ssl
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--folder", required=True)
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--cert")
    p.add_argument("--key")
    # starttls: STARTTLS offered and required before AUTH.
    # plain: no STARTTLS at all; AUTH over the plain connection.
    # drop-data: as starttls, but the connection is cut after the first line of DATA.
    # drop-connect: every connection is cut at once, before the greeting.
    p.add_argument("--mode", default="starttls", choices=["starttls", "plain", "drop-data", "drop-connect"])
    p.add_argument("--data-delay", type=float, default=0.0, help="seconds before the reply to the message")
    p.add_argument("--refuse-rcpt", default="", help="a recipient answered with 550")
    p.add_argument("--echo-password", action="store_true", help="a failed login's reply repeats the password")
    return p.parse_args()


args = parse_args()
lock = threading.Lock()
count = 0


def record(line):
    with lock:
        with open(os.path.join(args.folder, "events.log"), "a", encoding="utf-8") as f:
            f.write(line + "\n")


def write_file(name, data):
    path = os.path.join(args.folder, name)
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


class Handler:
    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        record(f"mail {address} tls={int(session.ssl is not None)}")
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        record(f"rcpt {address}")
        if args.refuse_rcpt and address == args.refuse_rcpt:
            return "550 5.1.1 No such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        global count
        record("data")
        if args.data_delay > 0:
            await asyncio.sleep(args.data_delay)
        raw = envelope.original_content or envelope.content
        message = email.message_from_bytes(raw, policy=email.policy.default)
        with lock:
            count += 1
            n = count
        subject_lines = 0
        in_subject = False
        for line in raw.split(b"\r\n"):
            if line == b"":
                break
            if line[:1] in (b" ", b"\t"):
                subject_lines += in_subject
                continue
            in_subject = line.lower().startswith(b"subject:")
            subject_lines += in_subject
        info = [
            f"from={envelope.mail_from}",
            f"to={','.join(envelope.rcpt_tos)}",
            f"charset={message.get_content_charset()}",
            f"content-type={message.get_content_type()}",
            f"transfer-encoding={message['Content-Transfer-Encoding']}",
            f"headers={','.join(message.keys())}",
            f"subject-lines={subject_lines}",
            f"tls={int(session.ssl is not None)}",
        ]
        write_file(f"msg-{n}.raw", raw)
        write_file(f"msg-{n}.subject", str(message["Subject"]).encode("utf-8"))
        write_file(f"msg-{n}.body", message.get_payload(decode=True))
        write_file(f"msg-{n}.info", ("\n".join(info) + "\n").encode("utf-8"))
        return "250 Message accepted"


def authenticator(server, session, envelope, mechanism, auth_data):
    login = auth_data.login.decode("utf-8", "replace")
    password = auth_data.password.decode("utf-8", "replace")
    ok = login == args.user and password == args.password
    record(f"auth {mechanism} {login} tls={int(session.ssl is not None)} ok={int(ok)}")
    if ok:
        return AuthResult(success=True)
    if args.echo_password:
        return AuthResult(success=False, handled=False, message=f"535 5.7.8 Wrong password {password}")
    return AuthResult(success=False, handled=False)


class TestSMTP(SMTP):
    def connection_made(self, transport):
        # Called again for the TLS layer after STARTTLS.
        record("starttls" if self._tls_protocol else "connect")
        if args.mode == "drop-connect":
            record("dropped")
            transport.close()
            return
        super().connection_made(transport)

    async def smtp_DATA(self, arg):
        if args.mode != "drop-data" or not self.envelope.rcpt_tos:
            return await super().smtp_DATA(arg)
        await self.push("354 End data with <CR><LF>.<CR><LF>")
        await self._reader.readuntil(b"\r\n")
        record("dropped")
        self.transport.close()


def make_server():
    tls = None
    if args.mode != "plain":
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(args.cert, args.key)
    return TestSMTP(
        Handler(),
        hostname="mail.test",
        tls_context=tls,
        require_starttls=tls is not None,
        auth_required=True,
        auth_require_tls=tls is not None,
        auth_exclude_mechanism=["PLAIN"],
        authenticator=authenticator,
        loop=loop,
    )


loop = asyncio.new_event_loop()
asyncio.set_event_loop(loop)
server = loop.run_until_complete(loop.create_server(make_server, host="127.0.0.1", port=0))
port = server.sockets[0].getsockname()[1]


def wait_for_stdin_close():
    sys.stdin.buffer.read()
    loop.call_soon_threadsafe(loop.stop)


threading.Thread(target=wait_for_stdin_close, daemon=True).start()
print(f"PORT {port}", flush=True)
loop.run_forever()
server.close()
