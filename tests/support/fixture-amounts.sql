-- Documents whose amounts cannot cancel out: every value, deduction and annulment is
-- non-zero and differs from the others and from their sums, so a term that is dropped,
-- doubled, swapped or negated changes what is shown. Keys apart from the other fixtures.
--
--   DESFOR   1200 'Distribuidora Ômega de Papéis Ltda' (mixed case)
--   DESPES   commitment 1201, no parcels: 5.000,00 - 310,25 deducted - 47,50 annulled
--              = 4.642,25; paid 1.234,00
--            commitment 1202 (3.000,00), its own deduction 100,00, annulment 75,00 and
--              payment 900,00, which its parcels must not take:
--              parcel 1: 1.200,00 with DESCO, ANULA and VAPAG NULL = 1.200,00
--              parcel 2: 1.800,00 - 130,40 - 21,35 = 1.648,25; paid 400,00
--   ORDPAG   ORDPG 52 (a key equal to another order's number) = order number 1252 on
--              03/06/2024: net 2.345,67, deducted 210,30, annulled 89,15, gross 2.645,12;
--              lines '1234-5' cheque '871252' 1.500,00 and '9876-0' cheque '871253' 845,67
--            ORDPG 1253 = order number 1253 on 04/06/2024: net 654,32, deducted 12,34,
--              annulled 5,67, gross 672,33; one line '9876-0' still without its cheque
--              number (CHEQN NULL) 654,32
--   RATEIO_PAGAMENTO ORDPG 52: commitment 1201 (1.111,11), 1202 parcel 2 (1.234,56)
--   RECEIT   1201: refund of -187,35 on '1234-5', cheque '871201', creditor 1200

INSERT INTO DESFOR (CODIF, NOME) VALUES (1200, 'Distribuidora Ômega de Papéis Ltda');

INSERT INTO DESPES (PKEMP, NEMPG, SUBEM, TPEM, PROC, FICHA, DATAE, VADEM, VAPAG, CATEC,
                    CODIF, PRODU, DESCO, ANULA)
VALUES (1201, 1201, 0, 'O', '01201', 10, DATE '2024-06-01', 5000.00, 1234.00, '3.3.90.30.00',
        1200, 'Papel para as escolas', 310.25, 47.50);
INSERT INTO DESPES (PKEMP, NEMPG, SUBEM, TPEM, PROC, FICHA, DATAE, VADEM, VAPAG, CATEC,
                    CODIF, PRODU, DESCO, ANULA)
VALUES (1202, 1202, 2, 'G', '01202', 10, DATE '2024-06-01', 3000.00, 900.00, '3.3.90.30.00',
        1200, 'Cadernos em duas entregas', 100.00, 75.00);

INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, NUMSUBA, ANULA, VENCI, DATAE, VADEM, DTPAG, VAPAG, DESCO)
VALUES (1202, 1, NULL, NULL, NULL, DATE '2024-06-20', DATE '2024-06-01', 1200.00, NULL, NULL, NULL);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, NUMSUBA, ANULA, VENCI, DATAE, VADEM, DTPAG, VAPAG, DESCO)
VALUES (1202, 2, 2, NULL, 21.35, DATE '2024-07-20', DATE '2024-06-01', 1800.00, DATE '2024-06-25',
        400.00, 130.40);

INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, CODIF, VALOR, DESCO, ANULA, PRODU)
VALUES (52, 1252, DATE '2024-06-03', 1200, 2345.67, 210.30, 89.15, 'Papel para as escolas');
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, DTPAG, CODIF, VALOR, DESCO, ANULA, PRODU)
VALUES (1253, 1253, DATE '2024-06-04', 1200, 654.32, 12.34, 5.67, 'Cadernos da segunda entrega');

INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CHEQN, DTLAN, VALOR, COMP, DTIMP)
VALUES (52, 1, '1234-5', '871252', TIMESTAMP '2024-06-03 00:00:00', 1500.00, 'N', NULL);
INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CHEQN, DTLAN, VALOR, COMP, DTIMP)
VALUES (52, 2, '9876-0', '871253', TIMESTAMP '2024-06-03 00:00:00', 845.67, 'N', NULL);
INSERT INTO CHEQORD (ORDPG, CHEQORD, CONTA, CHEQN, DTLAN, VALOR, COMP, DTIMP)
VALUES (1253, 1, '9876-0', NULL, TIMESTAMP '2024-06-04 00:00:00', 654.32, 'N', NULL);

INSERT INTO RATEIO_PAGAMENTO (CODIGO, ORDPG, NEMPG, NUMSUB, VALOR) VALUES (1201, 52, 1201, 0, 1111.11);
INSERT INTO RATEIO_PAGAMENTO (CODIGO, ORDPG, NEMPG, NUMSUB, VALOR) VALUES (1202, 52, 1202, 2, 1234.56);

INSERT INTO RECEIT (NLANC, CONTA, CHEQUE, DTLAN, VAREC, FICHA, CODIF, HISTO)
VALUES (1201, '1234-5', '871201', DATE '2024-06-05', -187.35, 40, 1200, 'Devolução de caução');

COMMIT;
